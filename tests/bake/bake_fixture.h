#pragma once

#include "bake/core/context.h"
#include "bake/core/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Kavren::Bake {

/// A content folder of a test's own, and the folders that it is baked into.
class BakeFixture : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { WriteFile(m_Options.content / path, text); }
    Report Run(Context::Step step) { return Context(m_Options).Run({step}); }
    bool IsBaked(const std::string& path) const { return std::filesystem::exists(m_Options.out / path); }
    std::string Baked(const std::string& path) const { return ReadFile(m_Options.out / path); }

    /// Every error of a bake, one a line.
    std::string Errors(Context::Step step) {
        std::string text;
        for (const std::string& error : Run(step).errors)
            text += error + "\n";
        return text;
    }

    TempFolder m_Folder;
    Options m_Options{m_Folder / "content", m_Folder / "out", m_Folder / "src", m_Folder / "cache", 2};
};

} // namespace Kavren::Bake
