#include "core/lab/ziz_sheet.h"

#include <algorithm>

#include "core/numbers/number_text.h"

namespace orrimax::lab {

ZizSheet::ZizSheet() { chooseCount(kOpeningCount); }

void ZizSheet::chooseCount(int n) { values_.assign(static_cast<std::size_t>(std::clamp(n, 1, kMaxCount)), Row{}); }

void ZizSheet::setValue(int row, const std::string& text) {
    if (!valid(row)) return;
    values_[static_cast<std::size_t>(row)].value = text;
    compute();
}

void ZizSheet::setAccepted(const std::string& text) {
    accepted_ = text;
    compute();
}

std::string ZizSheet::rowLabel(int row) const { return std::to_string(row + 1); }

const std::string& ZizSheet::valueText(int row) const { return values_.at(static_cast<std::size_t>(row)).value; }

const std::string& ZizSheet::differenceText(int row) const {
    return values_.at(static_cast<std::size_t>(row)).difference;
}

const std::string& ZizSheet::percentErrorText(int row) const {
    return values_.at(static_cast<std::size_t>(row)).percentError;
}

void ZizSheet::compute() {
    std::vector<std::string> texts;
    texts.reserve(values_.size());
    for (const Row& r : values_) texts.push_back(r.value);
    const SeriesResult result = seriesStatistics(texts, accepted_);
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i].difference = computedText(result.values[i].difference);
        values_[i].percentError = computedText(result.values[i].percentError);
    }
    average_ = computedText(result.average);
    deviation_ = computedText(result.deviation);
    overall_ = computedText(result.overallPercentError);
}

}  // namespace orrimax::lab
