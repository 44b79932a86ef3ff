/*
 * Times the tarot card-table load in batches of a fixed number of calls, so each sample is the
 * mean over one batch, and prints their summary.
 */
#include "responses.h"

#include "firstframe.h"
#include "stats.h"
#include "tarot/modtarotiching.h"

#include <cstdio>
#include <vector>

namespace bench {

void measureLoadTarotCards(int batches)
{
    constexpr int kCallsPerBatch = 100;
    std::vector<double> perCall;
    for (int batch = 0; batch < batches; ++batch) {
        const qint64 start = nowNs();
        for (int call = 0; call < kCallsPerBatch; ++call)
            modTarotIChing::LoadTarotCards();
        // Nanoseconds per call; e.g. 100 calls in 250,000 ns give 2,500 ns.
        perCall.push_back(double(nowNs() - start) / kCallsPerBatch);
    }
    std::printf("Card tables\n");
    printSummary("LoadTarotCards, one call", summarise(perCall), "ns");
    std::printf("\n");
}

} // namespace bench
