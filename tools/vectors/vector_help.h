#pragma once
// The vector calculator's help page ("More Info"): how a vector given by
// magnitude and angle is resolved into components, with a worked example
// and its picture, and how vectors are added by their components. A small
// floating window of fixed size; it reads nothing from the calculator.
#include <QWidget>

namespace orrimax::vectors {

class VectorHelp : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 544;
    static constexpr int kHeight = 590;

    explicit VectorHelp(QWidget* parent = nullptr);

    // The one help window of the application: the open one, or a new one.
    // It outlives the calculator that asked for it; its close box ends it.
    static VectorHelp* instance();
    // The open help window, or nullptr.
    static VectorHelp* open();
};

}  // namespace orrimax::vectors
