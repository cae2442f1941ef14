#pragma once

#include "Baker/Core/Sources.h"

namespace Saltwake::Baker {

/// What a job read and wrote when it last ran.
struct Receipt {
    Sources::Stamps Inputs;
    std::vector<std::string> Outputs;
};

/// The receipts of a bake by job, which the next bake reads to tell what it can skip.
using Ledger = std::map<std::string, Receipt>;

/// Empty if there is no ledger, or if it was kept by a baker with another stamp.
Ledger LoadLedger(const Path& file, std::string_view bakerStamp);
void SaveLedger(const Path& file, std::string_view bakerStamp, const Ledger& ledger);

} // namespace Saltwake::Baker
