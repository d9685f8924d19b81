/*
 * Remembers between bakes which files each job produced, so that unchanged work can be skipped and
 * stale files deleted. The constructor loads the record, FindCurrent answers from it, and Replace
 * swaps in the new state on disk and in memory. A pointer from FindCurrent leads into the record,
 * so it must not be used after Replace.
 */
#include "bake/core/manifest.h"

#include "bake/core/files.h"
#include "bake/core/text.h"

#include <set>

#include <fmt/format.h>

namespace Kavren::Bake {

namespace fs = std::filesystem;

// Joining an empty name and then taking the parent drops a trailing slash: `/w/out` and `/w/out/`
// both give `/w/.out.manifest`.
Manifest::Manifest(const fs::path& out)
    : m_Out(fs::absolute(out / "").lexically_normal().parent_path()),
      m_File(m_Out.parent_path() / ("." + m_Out.filename().string() + ".manifest")) {
    if (!fs::exists(m_File))
        return;
    const std::string text = ReadFile(m_File);
    for (const std::string_view line : Split(text, '\n')) {
        const std::vector<std::string_view> cells = Split(line, '\t');
        if (cells.size() > 2)
            m_Entries[std::string(cells[0])] = {std::string(cells[1]), {cells.begin() + 2, cells.end()}};
    }
}

const Manifest::Entry* Manifest::FindCurrent(const std::string& job, const std::string& inputs) const {
    const auto found = m_Entries.find(job);
    if (found == m_Entries.end() || found->second.inputs != inputs)
        return nullptr;
    for (const std::string& output : found->second.outputs) {
        if (!fs::exists(m_Out / output))
            return nullptr;
    }
    return &found->second;
}

void Manifest::Replace(std::map<std::string, Entry> entries) {
    std::set<std::string> kept;
    std::string text;
    // The new outputs are all gathered before anything is deleted, so a file that passed from one
    // job to another stays.
    for (const auto& [job, entry] : entries) {
        kept.insert(entry.outputs.begin(), entry.outputs.end());
        if (!entry.outputs.empty())
            text += fmt::format("{}\t{}\t{}\n", job, entry.inputs, fmt::join(entry.outputs, "\t"));
    }
    for (const auto& [job, entry] : m_Entries) {
        for (const std::string& output : entry.outputs) {
            if (!kept.contains(output))
                fs::remove(m_Out / output);
        }
    }
    // This comes after the deletions: if one throws, the old record still names the missing files,
    // and FindCurrent rejects their jobs.
    WriteFile(m_File, text);
    m_Entries = std::move(entries);
}

} // namespace Kavren::Bake
