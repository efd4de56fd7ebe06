/*
 * Paints the graph in layers on one picture: grid, damped motion, then extra waves. Each trace
 * samples a function at every pixel column, with secondsPerPixel turning the column into a time
 * and graphY the value into a row. Colour and pen width stay set on the picture between steps, so
 * the order of calls also decides how later lines look.
 */
#include "core/oscillations/oscillation_graph.h"

#include <cmath>
#include <functional>

namespace orrimax::oscillations {

namespace {

// One polyline through the columns 0 to 500; a non-finite sample breaks it.
void polyline(draw::Picture& pic, double zoom, const std::function<double(int)>& valueAt) {
    // A segment needs two finite samples in neighbouring columns, so a lone finite one between two
    // gaps draws nothing.
    double lastX = 0, lastY = 0;
    bool have = false;
    for (int x = 0; x <= kGraphWidth; ++x) {
        const double y = graphY(valueAt(x), zoom);
        if (!std::isfinite(y)) {
            have = false;
            continue;
        }
        if (have) pic.line(lastX, lastY, x, y);
        lastX = x;
        lastY = y;
        have = true;
    }
}

}  // namespace

double secondsPerPixel(int spanRow) {
    if (spanRow < 0 || spanRow >= int(kTimeSpans.size())) return 0;
    return kTimeSpans[std::size_t(spanRow)].secondsPerPixel;
}

void drawGraphGrid(draw::Picture& pic) {
    const double W = kGraphWidth, H = kGraphHeight;
    pic.setColor(kGraphPaper);
    pic.fillRect(1, 1, W - 1, H - 1);
    pic.setColor(kGraphInk);
    // ceil(300 / 2) = 150, the row graphY gives for a value of 0.
    const double centre = std::ceil(H / 2);
    pic.line(0, centre, W, centre);
    pic.setColor(kGraphGrid);
    for (double x : {125, 126, 250, 251, 375, 376, 62, 187, 312, 437}) pic.line(x, 0, x, 300);
    pic.setColor(kGraphInk);
    pic.strokeRect(0, 0, W, H);
}

void drawGraphCurves(draw::Picture& pic, const GraphInputs& in) {
    // Position, velocity and acceleration are all proportional to A, so scaling it in a copy
    // shrinks the three alike: A 10 with δ 0 starts at 3, row 147 at zoom 1.
    DampedMotion drawn = in.motion;
    drawn.A = kDrawnAmplitude * in.motion.A;
    const double r = secondsPerPixel(in.spanRow);
    pic.setColor(kPositionCurve);
    if (in.showPosition) {
        pic.setPenWidth(2);
        polyline(pic, in.zoom, [&](int x) { return drawn.position(x * r); });
    }
    // Set even when the curve is hidden: with acceleration off, the extra waves take this colour.
    pic.setColor(kVelocityCurve);
    if (in.showVelocity) {
        pic.setPenWidth(2);
        polyline(pic, in.zoom, [&](int x) { return drawn.velocity(x * r); });
    }
    if (in.showAcceleration) {
        pic.setColor(kAccelerationCurve);
        pic.setPenWidth(2);
        polyline(pic, in.zoom, [&](int x) { return drawn.acceleration(x * r); });
    }
}

void drawExtraWaves(draw::Picture& pic, const GraphInputs& in) {
    const double r = secondsPerPixel(in.spanRow);
    // These amplitudes are not scaled by 0.3, and a wave of amplitude 0 still draws a flat line on
    // row 150.
    for (const ExtraWave& wave : in.extraWaves)
        polyline(pic, in.zoom, [&](int x) { return std::cos(2 * 3.141592 * wave.frequency * x * r) * wave.amplitude; });
}

draw::Picture oscillationGraph(const GraphInputs& in) {
    draw::Picture pic(kGraphWidth, kGraphHeight);
    drawGraphGrid(pic);
    drawGraphCurves(pic, in);
    drawExtraWaves(pic, in);
    return pic;
}

}  // namespace orrimax::oscillations
