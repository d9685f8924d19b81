#pragma once

#include "sheet/subjects.h"

namespace Kavren::Sheet {

enum class Angle { Game, Front, Arena, Ui };

/// How every picture of a sheet is taken.
struct Setup {
    Angle From = Angle::Game;
    /// How many units the picture is wide; 0 fits the models.
    float Span = 0;
    /// Degrees about y. Without it, a close-up faces the camera, turned a little.
    std::optional<float> Turn;
    /// Units a second that the subjects move forward at, for their trails.
    float Speed = 0;
    float Height = 0;
    /// What the arena's camera stands above.
    float CameraZ = 0;
    Rgba Floor{0.56f, 0.8f, 0.42f};
    /// Activates the nodes that their templates leave inactive.
    bool ShowHidden = false;
};

/// One picture of a sheet.
struct Shot {
    std::vector<Subject> Subjects;
    int State = 0;
    float Seconds = 0;
    std::string Caption;
};

/// Builds the scene for one picture and plays it up to its moment. Destroy the returned node afterwards.
Node& Stage(const Shot& shot, const Setup& setup);

} // namespace Kavren::Sheet
