#pragma once
// Statistics of a short series of measured values against an accepted value.
//
//   average         m = (Σ xᵢ) / n
//   difference      Dᵢ = xᵢ − m
//   percent error   pᵢ = 100 (xᵢ − a) / a          (below a positive a: negative)
//   deviation       d = √( Σ Dᵢ² / (n − 1) )        (sample standard deviation)
//   overall error   e = 100 (m − a) / a
//
// Values are read from their texts (text that is no number reads as 0) and
// kept in single precision: sums, differences and squares in single
// precision, the quotients and the root in double precision, each result
// narrowed to single precision. Nothing is validated: a = 0 gives infinite or
// not-a-number percent errors, n = 1 a not-a-number deviation; their texts are
// those of the default conversion. Units are those the user measured in.
#include <string>
#include <vector>

namespace orrimax::lab {

struct ValueResult {
    float difference = 0;    // from the average
    float percentError = 0;  // against the accepted value
};

struct SeriesResult {
    std::vector<ValueResult> values;  // one per measured value, in order
    float average = 0;
    float deviation = 0;
    float overallPercentError = 0;
};

// The statistics of `values` (one text per shown row) against `accepted`.
// Every quantity, the average included, is taken over exactly these rows.
SeriesResult seriesStatistics(const std::vector<std::string>& values, const std::string& accepted);

}  // namespace orrimax::lab
