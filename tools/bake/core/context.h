#pragma once

#include "bake/core/error.h"
#include "bake/core/hash.h"
#include "bake/core/yaml.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kavren::Bake {

struct Options {
    std::filesystem::path content;
    std::filesystem::path out;
    std::filesystem::path code;  ///< The game's sources, whose texts need glyphs too. May be empty.
    std::filesystem::path cache; ///< Shared between build trees. Empty means no cache.
    int jobs = 1;
};

/// One file of the content folder, already read.
struct Source {
    std::string name; ///< Its path below the folder that was listed, without extension: "kit/panel".
    std::string file; ///< As errors name it: "content/pictures/kit/panel.svg".
    std::string text;

    Location At(int line = 0) const { return {file, line}; }
    Location AtOffset(std::size_t offset) const;
    Yaml ParseYaml() const { return Yaml::Parse(text, file); }
};

/// The digest of the names and contents of `sources`.
Hash HashOf(const std::vector<Source>& sources);

/// Baked files: bytes by path below the output folder.
using Outputs = std::map<std::string, std::string>;

/// One unit of work. It runs, on any thread, only when `inputs` or the bake program itself has changed.
struct Job {
    /// Unique; usually the source's `file`. Failures that carry no place of their own are reported under it.
    std::string name;
    Hash inputs;
    std::function<Outputs()> make;
};

struct Report {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

/// What the steps of a bake work with. A step lists its sources and adds jobs; the context then runs the jobs
/// that are out of date, writes their outputs and removes the files that no job makes any more.
class Context {
public:
    using Step = void (*)(Context&);

    explicit Context(Options options) : m_Options(std::move(options)) {}

    Report Run(const std::vector<Step>& steps);

    const Options& GetOptions() const { return m_Options; }

    /// The files with that extension (".svg"; empty for all) below a folder of the content, in name order.
    std::vector<Source> Sources(std::string_view folder, std::string_view extension) const;

    void Add(Job job) { m_Jobs.push_back(std::move(job)); }

    /// For slow work inside a job: the bytes that `make` gave for this key before, in any build tree. The
    /// bake program is not part of the key, so put a recipe version in it and raise that when `make` changes.
    std::string Cached(const Hash& key, const std::function<std::string()>& make) const;

    /// Calls `work` with 0 to `count` - 1 on several threads, then rethrows the first failure.
    void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) const;

private:
    Options m_Options;
    std::vector<Job> m_Jobs;
};

} // namespace Kavren::Bake
