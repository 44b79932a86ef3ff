#pragma once

namespace drawassets {

// What sets one face apart from another in the figure style. Left at their
// defaults they draw the plain face every figure had before: round, with dot
// eyes and a small smile, and no brows or nose.

enum class Age { Adult, Young, Old };
enum class FaceShape { Round, Long, Broad };
enum class Brows { None, Straight, Arched, Frowning };
enum class Nose { None, Button, Long, Hooked };
enum class Mouth { Smile, Level, Stern, Open };
// How a beard is cut, for a look that has one; Moustache is a moustache alone.
enum class BeardCut { Full, Short, Pointed, Forked, Moustache };

struct Features
{
    // Young faces have larger, brighter eyes; old ones lines round the eyes
    // and, where no beard hides them, beside the mouth.
    Age age = Age::Adult;
    FaceShape shape = FaceShape::Round;
    Brows brows = Brows::None;
    Nose nose = Nose::None;
    Mouth mouth = Mouth::Smile;
    BeardCut beardCut = BeardCut::Full;
    bool freckles = false;
};

} // namespace drawassets
