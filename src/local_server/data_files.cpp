/*
 * Serves files below one folder and lets clients keep their copies. The name is first resolved to
 * a real file, and the file's modification time is then compared with the time that the client
 * sent, which decides between a full reply and one without a body.
 */
#include "local_server/data_files.h"

#include "base/date_time.h"
#include "base/files.h"

#include <chrono>

namespace Pourwell::LocalServer
{
namespace
{
namespace fs = std::filesystem;

/// Links are followed first, so that none leads out of the folder.
std::optional<fs::path> Locate(const fs::path& folder, const std::string& name)
{
    // With an empty folder the name would be looked up in the working directory. A NUL would end
    // the path early in the system's file calls.
    if (folder.empty() || name.find('\0') != std::string::npos || !Files::IsSafeRelativePath(name))
        return std::nullopt;
    std::error_code error;
    const fs::path file = fs::canonical(folder / name, error);
    // The added empty part puts a separator at the end of the folder. Without it,
    // "/data-old/a.json" would pass as being below "/data".
    if (error || !fs::is_regular_file(file, error) || !file.string().starts_with((fs::canonical(folder) / "").string()))
        return std::nullopt;
    return file;
}

DateTime ModifiedAt(const fs::path& file)
{
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    // HTTP dates have whole seconds. A file changed at 10.7 is reported as 10, so the client's 10
    // counts as up to date; with the fraction kept it never would.
    return DateTime::FromUnix(std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

const char* ContentTypeOf(const fs::path& file)
{
    if (file.extension() == ".json")
        return "application/json";
    return file.extension() == ".csv" ? "text/csv" : "application/octet-stream";
}
} // namespace

Reply ServeDataFile(const std::filesystem::path& folder, const std::string& name, const Request& request)
{
    const std::optional<fs::path> file = Locate(folder, name);
    if (!file || (request.method != "GET" && request.method != "HEAD"))
        return {Status::NotFound, "Not found\n", "text/plain"};

    const DateTime modifiedAt = ModifiedAt(*file);
    const std::optional<DateTime> knownSince = DateTime::ParseHttp(request.ifModifiedSince);
    const bool isKnown = knownSince && *knownSince >= modifiedAt;
    return {isKnown ? Status::NotModified : Status::Ok,
            isKnown ? "" : Files::Read(*file),
            ContentTypeOf(*file),
            {{"Last-Modified", modifiedAt.ToHttp()}}};
}
} // namespace Pourwell::LocalServer
