#include "figurefit.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this a size stands for nothing a device draws: the last step stops there.
constexpr double kSmallestDrawnPoints = 0.1;
}

FigureLetters FitFigure(const FigureLetters& own, double room, const std::function<double(const FigureLetters&)>& width,
                        FigureFitReach reach)
{
    FigureLetters l = own;
    if (l.stretch <= 0)
        l.stretch = 100;
    double w = width(l);
    const auto fits = [&] { return w <= room; };

    // Smaller, down to 8 points: a first guess in proportion to the room, then half a point at
    // a time (a frame and margins take room the size does not change).
    if (!fits() && l.points > kFigureLeastReadablePoints) {
        l.points = std::clamp(std::floor(2 * l.points * room / w) / 2, kFigureLeastReadablePoints,
                              std::max(kFigureLeastReadablePoints, l.points - 0.5));
        w = width(l);
        while (!fits() && l.points > kFigureLeastReadablePoints) {
            l.points = std::max(kFigureLeastReadablePoints, l.points - 0.5);
            w = width(l);
        }
    }
    // Narrower, down to `least` percent: a guess in proportion, then a point at a time.
    const auto narrow = [&](int least) {
        if (fits() || l.stretch <= least)
            return;
        l.stretch = std::clamp(int(std::floor(l.stretch * room / w)), least, l.stretch - 1);
        w = width(l);
        while (!fits() && l.stretch > least) {
            --l.stretch;
            w = width(l);
        }
    };
    narrow(kFigureLeastReadableStretch);
    if (reach == FigureFitReach::Readable)
        return l;
    narrow(kFigureNarrowestStretch);
    // Then smaller, as far as the figure needs.
    if (!fits()) {
        l.points = std::max(kSmallestDrawnPoints, l.points * room / w);
        w = width(l);
        while (!fits() && l.points > kSmallestDrawnPoints) {
            l.points = std::max(kSmallestDrawnPoints, l.points * 0.97);
            w = width(l);
        }
    }
    return l;
}

FigureLetters LeastReadableLetters(const FigureLetters& own)
{
    FigureLetters l = own;
    l.points = std::min(l.points, kFigureLeastReadablePoints);
    l.stretch = std::min(l.stretch <= 0 ? 100 : l.stretch, kFigureLeastReadableStretch);
    return l;
}
