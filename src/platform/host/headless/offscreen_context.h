#pragma once

namespace Kavren {

/// An OpenGL ES 3 context that needs no display, current for as long as it lives. What is drawn goes to a
/// hidden window of the given size.
class OffscreenContext {
public:
    /// Throws `std::runtime_error` when the machine offers no such context.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* m_Display = nullptr;
};

} // namespace Kavren
