#pragma once

#include <string>

namespace Kavren {

/// A kind of entity and its template, Entities/<SubFolder>/<AssetName>.
struct DREntity {
    static constexpr const char* kTable = "Entity";

    int Id = 0;
    std::string SubFolder;
    std::string AssetName;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("SubFolder", SubFolder);
        v("AssetName", AssetName);
    }
};

/// A piece of background music.
struct DRMusic {
    static constexpr const char* kTable = "Music";

    int Id = 0;
    std::string SubFolder;
    std::string AssetName; ///< With its extension.

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("SubFolder", SubFolder);
        v("AssetName", AssetName);
    }
};

/// A scene and the music that goes with it.
struct DRScene {
    static constexpr const char* kTable = "Scene";

    int Id = 0;
    std::string AssetName;
    int BackgroundMusicId = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("AssetName", AssetName);
        v("BackgroundMusicId", BackgroundMusicId);
    }
};

/// A sound effect and how it is played.
struct DRSound {
    static constexpr const char* kTable = "Sound";

    int Id = 0;
    std::string AssetName; ///< With its extension.
    float PitchMin = 0;    ///< The pitch is drawn from [1 + PitchMin, 1 + PitchMax].
    float PitchMax = 0;
    int Priority = 0;
    bool Loop = false;
    float Volume = 0;
    float SpatialBlend = 0; ///< 0 is flat, 1 is placed in the room.
    float MaxDistance = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("AssetName", AssetName);
        v("PitchMin", PitchMin);
        v("PitchMax", PitchMax);
        v("Priority", Priority);
        v("Loop", Loop);
        v("Volume", Volume);
        v("SpatialBlend", SpatialBlend);
        v("MaxDistance", MaxDistance);
    }
};

/// A form's template and where it opens. The id is a `UIFormId`.
struct DRUIForm {
    static constexpr const char* kTable = "UIForm";

    int Id = 0;
    std::string AssetName;
    std::string UIGroupName;
    bool AllowMultiInstance = false;
    bool PauseCoveredUIForm = false;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("AssetName", AssetName);
        v("UIGroupName", UIGroupName);
        v("AllowMultiInstance", AllowMultiInstance);
        v("PauseCoveredUIForm", PauseCoveredUIForm);
    }
};

/// A sound of the interface.
struct DRUISound {
    static constexpr const char* kTable = "UISound";

    int Id = 0;
    std::string AssetName;
    int Priority = 0;
    float Volume = 0;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("AssetName", AssetName);
        v("Priority", Priority);
        v("Volume", Volume);
    }
};

/// A piece of scenery. No table of these is shipped.
struct DRSceneModel {
    static constexpr const char* kTable = "SceneModel";

    int Id = 0;
    std::string Prefab;

    template <class V>
    void Columns(V& v) {
        v("Id", Id);
        v("Prefab", Prefab);
    }
};

} // namespace Kavren
