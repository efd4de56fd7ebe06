#pragma once
// The run's two graph pictures and the canvas that shows one of them over the
// grid background. Start gives both pictures a fresh frame (white, grid,
// outline, the time axis's labels along the foot and, in the temperature
// picture, the temperature labels); each step adds its points. The pictures keep the device's pixel ratio so that the
// points stay sharp on high-resolution screens. A run lays down up to a
// million points, so they accumulate in images rather than in a drawing list
// for the kit's graph canvas: a paint only copies a picture. The frame and
// the points are kept as well, to draw the pictures again when the canvas
// comes to a screen of another pixel ratio.
#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "core/thermo/run_graph.h"

namespace orrimax::thermo {

class RunPictures {
public:
    // New pictures with their frames: the temperature rows and their labels
    // in the temperature picture, the time columns and labels in both.
    void begin(const Frame& frame, qreal pixelRatio);
    void draw(const std::vector<GraphPoint>& points);
    // Draws both pictures again at `pixelRatio`, frame and every point so
    // far, where they have another ratio; nothing before the first run.
    void setPixelRatio(qreal pixelRatio);
    // The picture, or nullptr before the first run.
    const QImage* picture(Picture which) const;

private:
    void drawFrames(qreal pixelRatio);
    void drawPoints(const GraphPoint* first, const GraphPoint* last);

    std::array<QImage, 2> images_;
    Frame frame_;
    std::vector<GraphPoint> points_;  // every point drawn since begin
};

class RunCanvas : public QWidget {
    Q_OBJECT
public:
    RunCanvas(RunPictures& pictures, QWidget* parent = nullptr);
    void show(Picture which);
    Picture shown() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RunPictures& pictures_;  // drawn again at this canvas's pixel ratio
    Picture shown_ = Picture::Temperature;
};

}  // namespace orrimax::thermo
