/*
 * Runs a bake: steps list their sources and queue jobs, then the jobs that are out of date run in
 * parallel and their outputs are recorded in a manifest. Run first lets every step finish queuing,
 * because the worker threads read the job list without a lock. Failures are gathered as text
 * instead of ending the run, so one bad source does not hide another. Cached is a second layer
 * that jobs call themselves, and it can supply bytes even when a job has to run.
 */
#include "bake/core/context.h"

#include "bake/core/files.h"
#include "bake/core/manifest.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace Kavren::Bake {

namespace fs = std::filesystem;

namespace {

/// Runs `work` and returns its failure as "file:line: reason", or nothing.
std::string Attempt(const std::string& name, const std::function<void()>& work) {
    try {
        work();
        return {};
    } catch (const ContentError& error) {
        // A ContentError already starts with its place; other failures get the name instead.
        return error.what();
    } catch (const std::exception& error) {
        return name + ": " + error.what();
    }
}

} // namespace

Location Source::AtOffset(std::size_t offset) const {
    return At(1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n')));
}

Hash HashOf(const std::vector<Source>& sources) {
    Hash hash;
    // The file name is included, so a rename changes the digest too.
    for (const Source& source : sources)
        hash.Add(source.file).Add(source.text);
    return hash;
}

Report Context::Run(const std::vector<Step>& steps) {
    m_Jobs.clear();
    std::set<std::string> errors; // a fault in a shared part fails many jobs with one message
    // Jobs that a step added before it failed stay in the list and still run.
    for (const Step step : steps)
        errors.insert(Attempt("content", [&] { step(*this); }));

    // The digest of the running program goes into each job's inputs, so a rebuilt program makes
    // all jobs out of date.
    const Hash program = Hash().Add(ReadFile("/proc/self/exe"));
    Manifest manifest(m_Options.out);
    std::map<std::string, Manifest::Entry> entries;
    std::map<std::string, std::string> makers;
    Report report;
    std::mutex mutex;
    ParallelFor(m_Jobs.size(), [&](std::size_t index) {
        const Job& job = m_Jobs[index];
        // Add changes the object it is called on, so each job starts from a copy of `program`.
        Manifest::Entry entry{Hash(program).Add(job.inputs).Hex()};
        const Manifest::Entry* current = manifest.FindCurrent(job.name, entry.inputs);
        // The work happens outside the lock; only the bookkeeping below is done by one thread at a
        // time.
        const std::string error = current ? "" : Attempt(job.name, [&] {
            for (const auto& [path, bytes] : job.make()) {
                WriteFile(m_Options.out / path, bytes);
                entry.outputs.push_back(path);
            }
        });

        const std::lock_guard lock(mutex);
        if (!error.empty()) {
            errors.insert(error);
            // Leaves before an entry is recorded, so a failed job is missing from what the
            // manifest receives.
            return;
        }
        ++(current ? report.upToDate : report.baked);
        if (!entries.emplace(job.name, current ? *current : entry).second)
            errors.insert(job.name + ": two jobs have this name");
        // Jobs that were up to date take part with their recorded outputs, so a clash shows even
        // when only one of the two was baked.
        for (const std::string& output : entries[job.name].outputs) {
            if (const auto [maker, isFirst] = makers.emplace(output, job.name); !isFirst)
                errors.insert(job.name + ": " + output + " is also made from " + maker->second);
        }
    });
    manifest.Replace(std::move(entries));

    // A step that succeeded put an empty string into the set.
    errors.erase("");
    report.errors.assign(errors.begin(), errors.end());
    return report;
}

std::vector<Source> Context::Sources(std::string_view folder, std::string_view extension) const {
    const fs::path root = m_Options.content / folder;
    std::vector<Source> sources;
    for (const fs::path& path : FilesBelow(root)) {
        const bool hidden = path.filename().string().starts_with('.');
        if (hidden || (!extension.empty() && path.extension() != extension))
            continue;
        // For "kit/panel.svg" below the root, the name becomes "kit/panel". The `file` starts with
        // a literal "content", so messages and job names do not depend on where that folder lies.
        const fs::path relative = path.lexically_relative(root);
        sources.push_back({.name = fs::path(relative).replace_extension().generic_string(),
                           .file = (fs::path("content") / folder / relative).generic_string(),
                           .text = ReadFile(path)});
    }
    return sources;
}

std::string Context::Cached(const Hash& key, const std::function<std::string()>& make) const {
    if (m_Options.cache.empty())
        return make();
    const fs::path path = m_Options.cache / key.Hex();
    if (std::error_code ignored; fs::exists(path, ignored))
        return ReadFile(path);
    // When `make` throws, nothing is stored and the failure goes to the caller.
    std::string bytes = make();
    // A cache that cannot be written costs time, not the build.
    Attempt("cache", [&] { WriteFile(path, bytes); });
    return bytes;
}

// Threads draw indexes from one atomic counter, so each index is worked on once. A failure does
// not stop the rest: it goes into the slot of its own index, which needs no lock, and the lowest
// failed index is rethrown at the end.
void Context::ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) const {
    std::atomic<std::size_t> next = 0;
    std::vector<std::exception_ptr> failures(count);
    const auto drain = [&] {
        for (std::size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                failures[index] = std::current_exception();
            }
        }
    };
    {
        // The calling thread works too, so 8 jobs and a count of 3 start two helpers. Leaving this
        // block joins them, which must happen before `failures` is read.
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < std::min<std::size_t>(m_Options.jobs, count); ++i)
            helpers.emplace_back(drain);
        drain();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace Kavren::Bake
