// The baked form of a model: its fields in order, little-endian as on every host, each list after its count.

#include "platform/core/errors.h"
#include "platform/scene/model.h"

#include <cstring>

namespace Kavren {
namespace {

constexpr std::string_view kMagic = "KVM1";

class Writer {
public:
    // Appends the value's bytes as they lie in memory, so `Reader::Value` must be given a type of
    // the same size and layout to get it back.
    template <class T>
    void Value(const T& value) {
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void Count(std::size_t count) { Value(static_cast<std::uint32_t>(count)); }

    template <class Container>
    void List(const Container& items) {
        Count(items.size());
        for (const auto& item : items)
            Value(item);
    }

    std::string Take() { return std::move(m_Bytes); }

private:
    // Begins with the magic, so whatever `Take` returns already carries the header that `Reader`
    // checks.
    std::string m_Bytes{kMagic};
};

class Reader {
public:
    // The path is kept by reference for error messages and must outlive the reader.
    Reader(std::string_view bytes, const std::string& path) : m_Rest(bytes), m_Path(path) {
        // Input shorter than the magic gives a shorter `substr`, which compares unequal, so it is
        // refused here before `remove_prefix` runs.
        Require(m_Rest.substr(0, kMagic.size()) == kMagic, "not a model");
        m_Rest.remove_prefix(kMagic.size());
    }

    void Require(bool condition, const char* reason) const {
        if (!condition)
            throw AssetError(m_Path, reason);
    }

    template <class T>
    T Value() {
        T value;
        Copy(&value, sizeof value);
        return value;
    }

    /// Refuses a count that the rest of the file cannot hold, before anything of that size is allocated.
    std::size_t Count() {
        const auto count = Value<std::uint32_t>();
        // An element takes at least one byte, so with 10 bytes left a count of 11 cannot be true.
        Require(count <= m_Rest.size(), "the file is cut short");
        return count;
    }

    template <class Container>
    void List(Container& items) {
        items.resize(Count());
        // An empty container may have a null `data()`, which must not reach `memcpy`.
        if (!items.empty())
            Copy(items.data(), items.size() * sizeof items[0]);
    }

    bool AtEnd() const { return m_Rest.empty(); }

private:
    void Copy(void* target, std::size_t size) {
        // Has to come before both the copy and `remove_prefix`, neither of which checks the length
        // itself.
        Require(size <= m_Rest.size(), "the file is cut short");
        std::memcpy(target, m_Rest.data(), size);
        m_Rest.remove_prefix(size);
    }

    std::string_view m_Rest;
    const std::string& m_Path;
};

void ReadLimbs(Reader& in, Model& model) {
    model.Limbs.resize(in.Count());
    in.Require(model.Limbs.size() <= kMaxLimbs, "too many limbs");
    int index = 0;
    for (Limb& limb : model.Limbs) {
        in.List(limb.Name);
        limb.Parent = in.Value<std::int32_t>();
        limb.Pivot = in.Value<Vec3>();
        // Compares with the limb's own index, then steps it. Limb 0 therefore needs a negative
        // parent, and limb 3 may name 0 to 2 or a negative one. This rules out cycles and lets one
        // forward pass meet parents before their children.
        in.Require(limb.Parent < index++, "a limb comes before its parent");
    }
}

// Needs the limbs already read, because each vertex is checked against their number.
void ReadMesh(Reader& in, Model& model) {
    in.List(model.Vertices);
    in.List(model.Indices);
    model.OpaqueIndexCount = in.Value<std::uint32_t>();
    model.Extent = in.Value<Bounds>();
    in.Require(model.OpaqueIndexCount <= model.Indices.size(), "the opaque range is too long");
    for (const ModelVertex& vertex : model.Vertices)
        in.Require(vertex.LimbIndex < model.Limbs.size(), "a vertex names a missing limb");
    for (const std::uint16_t index : model.Indices)
        in.Require(index < model.Vertices.size(), "a triangle names a missing vertex");
}

void ReadClips(Reader& in, Model& model) {
    model.Clips.resize(in.Count());
    for (Clip& clip : model.Clips) {
        in.List(clip.Name);
        clip.Length = in.Value<float>();
        // Read as a byte and compared with 0, because copying a byte other than 0 or 1 straight
        // into a `bool` would be undefined.
        clip.Loop = in.Value<std::uint8_t>() != 0;
        clip.Tracks.resize(in.Count());
        for (Track& track : clip.Tracks) {
            track.LimbIndex = in.Value<std::uint8_t>();
            track.Target = in.Value<Track::Channel>();
            track.Loop = in.Value<std::uint8_t>() != 0;
            track.Smooth = in.Value<std::uint8_t>() != 0;
            in.List(track.Keys);
            // Whatever plays a track may count on an existing limb and at least one key.
            in.Require(track.LimbIndex < model.Limbs.size() && !track.Keys.empty(), "a broken track");
        }
    }
    for (std::size_t left = in.Count(); left > 0; --left) {
        const auto state = in.Value<std::int32_t>();
        // A state listed twice keeps its last clip.
        model.States[state] = in.Value<std::uint32_t>();
        in.Require(model.States[state] < model.Clips.size(), "a state names a missing clip");
    }
}

} // namespace

// The sections follow the order in which `Serialize` writes them, and the later two check their
// indices against the limbs. The model is a local, so a failed check throws without handing out a
// half-read one.
Model Model::Parse(std::string_view bytes, const std::string& path) {
    Reader in(bytes, path);
    Model model;
    ReadLimbs(in, model);
    ReadMesh(in, model);
    ReadClips(in, model);
    in.Require(in.AtEnd(), "there are bytes after the model");
    return model;
}

// The mirror of `Parse`: a field added, moved or resized here needs the same change in the
// matching read function, or everything after it is read from the wrong place.
std::string Model::Serialize() const {
    Writer out;
    out.Count(Limbs.size());
    for (const Limb& limb : Limbs) {
        out.List(limb.Name);
        // The explicit types here and below fix the width in the file, whatever type the member
        // has.
        out.Value<std::int32_t>(limb.Parent);
        out.Value(limb.Pivot);
    }
    out.List(Vertices);
    out.List(Indices);
    out.Value(OpaqueIndexCount);
    out.Value(Extent);
    out.Count(Clips.size());
    for (const Clip& clip : Clips) {
        out.List(clip.Name);
        out.Value(clip.Length);
        out.Value<std::uint8_t>(clip.Loop);
        out.Count(clip.Tracks.size());
        for (const Track& track : clip.Tracks) {
            out.Value(track.LimbIndex);
            out.Value(track.Target);
            out.Value<std::uint8_t>(track.Loop);
            out.Value<std::uint8_t>(track.Smooth);
            out.List(track.Keys);
        }
    }
    out.Count(States.size());
    for (const auto& [state, clip] : States) {
        out.Value<std::int32_t>(state);
        out.Value(clip);
    }
    return out.Take();
}

} // namespace Kavren
