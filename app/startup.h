#pragma once
// Start-up in its fixed order: high-resolution drawing, the application object
// with its version data and main menu bar, the application-wide menu commands,
// then the formula window as the default window.
namespace orrimax {

class App;

// Runs every step after the QApplication exists; returns the application object.
App* startApplication();

// To call before the QApplication is constructed.
void prepareHighResolutionDrawing();

}  // namespace orrimax
