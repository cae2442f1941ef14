#include "Baker/Ledger.h"

#include "Baker/Core/BakeError.h"
#include "Baker/Core/Words.h"

namespace Saltwake::Baker {

// After the baker's stamp, each line is one of these, with tabs between the fields:
//   job <name>        in <source> <stamp>        out <file>

Ledger LoadLedger(const Path& file, std::string_view bakerStamp) {
    if (!std::filesystem::exists(file)) {
        return {};
    }
    const std::vector<std::string> lines = SplitWords(ReadFile(file), "\n");
    if (lines.empty() || lines[0] != fmt::format("baker\t{}", bakerStamp)) {
        return {};
    }
    Ledger ledger;
    Receipt* receipt = nullptr;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = SplitWords(line, "\t");
        if (fields.size() == 2 && fields[0] == "job") {
            receipt = &ledger[fields[1]];
        } else if (receipt && fields.size() == 3 && fields[0] == "in") {
            receipt->Inputs[fields[1]] = fields[2];
        } else if (receipt && fields.size() == 2 && fields[0] == "out") {
            receipt->Outputs.push_back(fields[1]);
        }
    }
    return ledger;
}

void SaveLedger(const Path& file, std::string_view bakerStamp, const Ledger& ledger) {
    std::string text = fmt::format("baker\t{}\n", bakerStamp);
    for (const auto& [job, receipt] : ledger) {
        text += fmt::format("job\t{}\n", job);
        for (const auto& [source, stamp] : receipt.Inputs) {
            text += fmt::format("in\t{}\t{}\n", source, stamp);
        }
        for (const std::string& output : receipt.Outputs) {
            text += fmt::format("out\t{}\n", output);
        }
    }
    // Half a ledger would vouch for a job without knowing all of its inputs.
    const Path draft = file.string() + ".new";
    WriteFile(draft, text);
    std::filesystem::rename(draft, file);
}

} // namespace Saltwake::Baker
