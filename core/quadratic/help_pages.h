#pragma once
// The quadratic solver's picture help: two pages, each one picture, stepped
// with ">" and "<". Each button is enabled only where it can move.
namespace orrimax::quadratic {

class HelpPages {
public:
    int page() const { return page_; }  // 0 first, 1 second
    bool nextEnabled() const { return page_ == 0; }
    bool previousEnabled() const { return page_ == 1; }
    void next() { if (page_ == 0) page_ = 1; }
    void previous() { if (page_ == 1) page_ = 0; }
    // The page's picture, 72- or 144-dpi variant.
    const char* picture72() const { return page_ == 0 ? "helppage1_72" : "helppage2_72"; }
    const char* picture144() const { return page_ == 0 ? "helppage1_144" : "helppage2_144"; }

private:
    int page_ = 0;
};

}  // namespace orrimax::quadratic
