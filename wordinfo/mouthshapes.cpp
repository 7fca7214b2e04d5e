/*
 * Holds the point lists for a side view of a head and mouth, with the lips at small x and y
 * growing downwards, and a function that rounds such lists into curves. The fixed outlines are
 * built on first use and returned by reference; they share one coordinate space, so moving one
 * means checking its neighbours. tongue() picks an outline by place of articulation, and oralAir()
 * computes its path from a given point.
 */
#include "mouthshapes.h"

using MouthShapes::Points;

// Draws a Catmull-Rom curve, which passes through the given points. Seven points with 4 steps give
// (7 - 1) * 4 + 1 = 25. Lists under three points, or a step count below 1, come back unchanged.
Points MouthShapes::smooth(const Points &p, int steps)
{
    const qsizetype n = p.size();
    if (n < 3 || steps < 1)
        return p;
    Points out;
    out.reserve((n - 1) * steps + 1);
    for (qsizetype i = 0; i + 1 < n; ++i) {
        // At either end the missing neighbour is replaced by the end point itself, so the indices
        // stay in range.
        const QPointF a = p[std::max<qsizetype>(i - 1, 0)];
        const QPointF b = p[i];
        const QPointF c = p[i + 1];
        const QPointF d = p[std::min<qsizetype>(i + 2, n - 1)];
        for (int j = 0; j < steps; ++j) {
            const double t = double(j) / steps;
            const double t2 = t * t;
            const double t3 = t2 * t;
            // At t = 0 this reduces to b. At t = 0.5 the weights of a, b, c and d are -1/16, 9/16,
            // 9/16 and -1/16.
            out.append(0.5 * (2 * b + (c - a) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (3 * b - a - 3 * c + d) * t3));
        }
    }
    // t stops short of 1 because the next segment starts there; the last segment has no successor,
    // so its end is added here.
    out.append(p.last());
    return out;
}

// The last point repeats the first to close the outline.
const Points &MouthShapes::head()
{
    static const Points p{{150, 20},  {90, 60},   {70, 120},  {40, 150},  {55, 175},  {45, 200},  {60, 235},
                          {48, 265},  {62, 300},  {70, 350},  {110, 400}, {200, 430}, {330, 440}, {380, 380},
                          {390, 250}, {380, 120}, {330, 40},  {250, 10},  {150, 20}};
    return p;
}

const Points &MouthShapes::cavity()
{
    static const Points p{{75, 205},  {110, 190}, {150, 170}, {200, 160}, {250, 163}, {295, 180}, {325, 215},
                          {335, 270}, {345, 380}, {330, 330}, {250, 300}, {150, 290}, {90, 270},  {75, 240}};
    return p;
}

// From x = 150 to 325 it runs 4 or 5 units above the roof of cavity().
const Points &MouthShapes::palate()
{
    static const Points p{{92, 192}, {118, 176}, {150, 166}, {200, 156}, {250, 159}, {295, 176}, {325, 210}};
    return p;
}

const Points &MouthShapes::nasalPassage()
{
    static const Points p{{90, 150}, {180, 130}, {290, 140}, {335, 200}};
    return p;
}

const Points &MouthShapes::upperTeeth()
{
    static const Points p{{80, 190}, {95, 192}, {92, 222}, {81, 224}};
    return p;
}

const Points &MouthShapes::lowerTeeth()
{
    static const Points p{{82, 250}, {93, 250}, {96, 278}, {82, 280}};
    return p;
}

const Points &MouthShapes::nasalAir()
{
    static const Points p{{300, 262}, {320, 215}, {300, 150}, {200, 128}, {80, 140}, {30, 150}};
    return p;
}

// The outlines start and end at (335, 330) and share their last three points, so the root stays
// put while the rest moves. Their point counts differ (12 at rest, 14 for dental), so they cannot
// be blended point by point.
const Points &MouthShapes::tongue(IPAGuide::Place place)
{
    using P = IPAGuide::Place;
    static const Points rest{{335, 330}, {330, 265}, {300, 232}, {250, 222}, {200, 226}, {150, 240},
                             {110, 258}, {98, 272},  {110, 285}, {150, 296}, {250, 305}, {335, 330}};
    static const Points dental{{335, 330}, {330, 262}, {300, 232}, {250, 222}, {195, 222}, {140, 226}, {95, 226},
                               {78, 232},  {95, 242},  {115, 260}, {110, 285}, {150, 296}, {250, 305}, {335, 330}};
    static const Points alveolar{{335, 330}, {330, 262}, {300, 230}, {250, 218}, {195, 212},
                                 {150, 200}, {122, 182}, {112, 186}, {125, 215}, {115, 250},
                                 {110, 282}, {150, 296}, {250, 305}, {335, 330}};
    static const Points postalveolar{{335, 330}, {330, 260}, {300, 226}, {250, 212}, {200, 196},
                                     {155, 178}, {132, 176}, {124, 190}, {130, 215}, {115, 255},
                                     {110, 284}, {150, 296}, {250, 305}, {335, 330}};
    static const Points retroflex{{335, 330}, {330, 260}, {300, 225}, {250, 212}, {205, 214}, {178, 205},
                                  {163, 185}, {160, 171}, {170, 170}, {182, 186}, {198, 198}, {170, 232},
                                  {130, 258}, {105, 282}, {150, 296}, {250, 305}, {335, 330}};
    static const Points alveolopalatal{{335, 330}, {330, 255}, {305, 215}, {255, 180}, {205, 168},
                                       {160, 174}, {125, 195}, {100, 240}, {96, 268},  {110, 286},
                                       {150, 296}, {250, 305}, {335, 330}};
    static const Points velar{{335, 330}, {330, 240}, {312, 198}, {290, 180}, {262, 188}, {220, 212}, {170, 230},
                              {125, 250}, {100, 268}, {110, 286}, {150, 296}, {250, 305}, {335, 330}};
    static const Points uvular{{335, 330}, {334, 250}, {326, 212}, {305, 204}, {270, 214}, {220, 226}, {160, 240},
                               {115, 258}, {100, 272}, {110, 286}, {150, 296}, {250, 305}, {335, 330}};
    switch (place) {
    case P::dental: return dental;
    case P::alveolar: return alveolar;
    case P::postalveolar: return postalveolar;
    case P::retroflex: return retroflex;
    // Palatal shares this outline, as labiovelar shares the velar one below.
    case P::alveolopalatal:
    case P::palatal: return alveolopalatal;
    case P::velar:
    case P::labiovelar: return velar;
    case P::uvular: return uvular;
    // These places have no outline of their own and show the tongue at rest.
    case P::bilabial:
    case P::labiodental:
    case P::glottal: break;
    }
    return rest;
}

// Starts where nasalAir() does, then passes just below t: for (110, 180) the middle points are
// (130, 210) and (110, 194). Returned by value because it depends on t.
Points MouthShapes::oralAir(QPointF t)
{
    return {{300, 262}, {240, 240}, {t.x() + 20, t.y() + 30}, {t.x(), t.y() + 14}, {70, 236}, {25, 238}};
}
