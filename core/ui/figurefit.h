#pragma once
// The one way a figure wider than its room is shown whole: on the screen in a label (controls.h)
// and on paper in a report's cell (reportdef.h) alike. A figure is never cut: it never loses its
// sign nor any of its digits.
//
// Its letters first get smaller, down to 8 points (the smallest size read without effort; a
// figure already smaller keeps its size), then narrower, down to 85 % of their width (still read
// without effort). That is the readable end of the rule: a label grows into free room there
// before it goes further, and then goes on two or three lines where it can grow taller (letters
// down to 75 %). A figure wider still gets narrower letters, down to 60 %, and then smaller ones
// again, with no floor, until it fits whole; a label then shows the whole figure as its tip.
//
// The rule asks only how wide the figure is in given letters, so a label measures it with its
// frame and margins and a report on its paper.
#include <functional>

// The letters a figure is shown in.
struct FigureLetters {
    double points = 0;   // their size
    int stretch = 100;   // their width, in percent of their natural width
    bool operator==(const FigureLetters&) const = default;
};

// How far the rule goes.
enum class FigureFitReach {
    Readable,   // no further than 8 points and 85 % letters: the figure may still be too wide
    Whole,      // as far as the figure needs to fit
};

constexpr double kFigureLeastReadablePoints = 8.0;
constexpr int kFigureLeastReadableStretch = 85;
constexpr int kFigureNarrowestStretch = 60;
// A label that shows a figure on two or three lines (controls.h) narrows its letters no further
// than this at the readable end's size: still a letter read without effort, where the last steps
// of the rule (60 %, then smaller) are not.
constexpr int kFigureLinesLeastStretch = 75;

// The largest letters, by the rule, starting from `own`, in which a figure whose width in letters
// `l` is width(l) fits `room`; `own` itself when it fits there. With FigureFitReach::Readable the
// rule stops at its readable end, fitting or not. Letters the rule has already brought down (an
// earlier answer of it) go on from where they stand.
FigureLetters FitFigure(const FigureLetters& own, double room, const std::function<double(const FigureLetters&)>& width,
                        FigureFitReach reach = FigureFitReach::Whole);

// The letters at the readable end of the rule: 8 points at most and 85 % letters.
FigureLetters LeastReadableLetters(const FigureLetters& own);
