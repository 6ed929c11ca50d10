/*
 * Run clears away what vanished jobs left, then lets worker threads draw job indices from a shared
 * counter until none is left. Refresh decides for each job, by comparing hashes with its receipt,
 * whether to bake. The workers share only the counter and the report, which a mutex guards.
 */
#include "bake/pipeline/Bakery.h"

#include "bake/pipeline/Files.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>

namespace Brackenvow::Bake
{

namespace fs = std::filesystem;

namespace
{

/// On disk: the hash on the first line, then one output a line.
struct Receipt
{
    std::string Hash;
    std::vector<std::string> Files;
};

// A missing receipt reads as an empty hash without files. No number prints as an empty string, so
// such a job always runs.
Receipt ReadReceipt(const fs::path& file)
{
    Receipt receipt;
    std::ifstream stream(file);
    std::getline(stream, receipt.Hash);
    for (std::string line; std::getline(stream, line);)
        receipt.Files.push_back(line);
    return receipt;
}

} // namespace

Bakery::Bakery(fs::path folder, std::uint64_t version)
    : _folder(std::move(folder)), _receipts(_folder / ".receipts"), _version(version)
{}

BakeReport Bakery::Run(std::span<const Job> jobs) const
{
    // This must come first: when a job is renamed but makes the same files, deleting the old job's
    // outputs later would remove the new ones.
    RemoveOutputsOfVanishedJobs(jobs);

    BakeReport report;
    std::mutex reporting;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
        {
            try
            {
                // Baking happens outside the lock; holding it here would make the jobs run one
                // after another.
                const bool baked = Refresh(jobs[i]);
                const std::lock_guard lock(reporting);
                report.Baked += baked;
            }
            catch (const std::exception& error)
            {
                const std::lock_guard lock(reporting);
                report.Errors.emplace_back(error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // `hardware_concurrency` may return 0 when it cannot tell.
    while (workers.size() < std::max(1u, std::thread::hardware_concurrency()))
        workers.emplace_back(work);
    // Destroying a jthread joins it, so from here on the report is complete and no longer shared.
    workers.clear();

    // Jobs that share a faulty file all report the same fault.
    std::ranges::sort(report.Errors);
    report.Errors.erase(std::unique(report.Errors.begin(), report.Errors.end()), report.Errors.end());
    return report;
}

bool Bakery::Refresh(const Job& job) const
{
    std::uint64_t hash = _version;
    // The order of the inputs counts. Only the file name goes in, not its folder, so the same
    // sources in another place keep their hash.
    for (const fs::path& input : job.Inputs)
        hash = HashOf(ReadFile(input), HashOf(input.filename().string(), hash));

    const Receipt last = ReadReceipt(_receipts / job.Name);
    const auto exists = [&](const std::string& file) { return fs::exists(_folder / file); };
    // Outputs are checked for existence, not for content.
    if (last.Hash == std::to_string(hash) && std::ranges::all_of(last.Files, exists))
        return false;

    const Outputs outputs = job.Run();
    std::string receipt = std::to_string(hash) + "\n";
    for (const auto& [file, bytes] : outputs)
    {
        WriteFile(_folder / file, bytes);
        receipt += file + "\n";
    }
    for (const std::string& file : last.Files)
    {
        if (!outputs.contains(file))
            fs::remove(_folder / file);
    }
    // Written last, so that when a changed job fails on the way, the old hash remains and the next
    // run tries again.
    WriteFile(_receipts / job.Name, receipt);
    return true;
}

void Bakery::RemoveOutputsOfVanishedJobs(std::span<const Job> jobs) const
{
    fs::create_directories(_receipts);
    // Collected first, because deleting files from a folder during its iteration may or may not
    // show in the iterator.
    std::vector<fs::path> vanished;
    for (const auto& entry : fs::recursive_directory_iterator(_receipts))
    {
        const std::string name = entry.path().lexically_relative(_receipts).generic_string();
        if (entry.is_regular_file() && std::ranges::find(jobs, name, &Job::Name) == jobs.end())
            vanished.push_back(entry.path());
    }
    for (const fs::path& receipt : vanished)
    {
        for (const std::string& file : ReadReceipt(receipt).Files)
            fs::remove(_folder / file);
        // The receipt goes after its files: if deleting one throws, the next run still knows what
        // to delete.
        fs::remove(receipt);
    }
}

} // namespace Brackenvow::Bake
