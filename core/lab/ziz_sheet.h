#pragma once
// The ZizIziz sheet: how many values are measured (1 to 20), the text typed
// into each value row, the accepted value, and the texts the window shows.
// A change of a value or of the accepted value recomputes every result
// (lab_statistics.h) from the rows the count shows; a change of the count
// rebuilds the rows with "0" and computes nothing, so the results row keeps
// its texts until the next edit.
#include <string>
#include <vector>

#include "core/lab/lab_statistics.h"

namespace orrimax::lab {

class ZizSheet {
public:
    static constexpr int kMaxCount = 20;
    static constexpr int kOpeningCount = 8;

    ZizSheet();

    int count() const { return static_cast<int>(values_.size()); }
    // Rebuilds `n` rows (clamped to 1..20), every value "0", nothing computed.
    void chooseCount(int n);
    // An edit of a row's value text or of the accepted value: recomputes.
    void setValue(int row, const std::string& text);
    void setAccepted(const std::string& text);

    // Row texts: "1" to "n", the value as typed, and the computed columns
    // ("0" until the first computation after a rebuild).
    std::string rowLabel(int row) const;
    const std::string& valueText(int row) const;
    const std::string& differenceText(int row) const;
    const std::string& percentErrorText(int row) const;
    const std::string& acceptedText() const { return accepted_; }

    // The results row: empty until the first computation.
    const std::string& averageText() const { return average_; }
    const std::string& deviationText() const { return deviation_; }
    const std::string& overallPercentErrorText() const { return overall_; }

private:
    struct Row {
        std::string value = "0";
        std::string difference = "0";
        std::string percentError = "0";
    };
    void compute();
    bool valid(int row) const { return row >= 0 && row < count(); }

    std::vector<Row> values_;
    std::string accepted_;
    std::string average_, deviation_, overall_;
};

}  // namespace orrimax::lab
