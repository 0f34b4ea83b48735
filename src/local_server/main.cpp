/*
 * Reads the command line of a process that does one of two jobs: it serves until a stop signal
 * arrives, or it stores one mail and ends. Run sets up defaults, the parser overwrites them
 * through the references and callbacks it was given, and the chosen job gets the result. Standard
 * exceptions that escape Run become a line on the error stream and a failing exit code in main.
 */
#include "base/date_time.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/system/application.h"
#include "engine/system/resources.h"
#include "local_server/http_server.h"
#include "server/server_config.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>

namespace
{
using namespace Pourwell;
using namespace Pourwell::LocalServer;

constexpr std::uint16_t DefaultPort = 8470;
// Keeps the expiry inside an int: 3650 days are 315,360,000 seconds.
constexpr int MaxMailDays = 3650;

/// How often a clock that was set is moved on.
constexpr long ClockStepNanoseconds = 100'000'000;

/// Until the process is interrupted or terminated. A clock that was set runs on from its start, for several games
/// that play on the same calendar as the tests' own server.
void Serve(const ServiceOptions& options, const Endpoint& endpoint, std::optional<DateTime> clockStart)
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server exists, because a new thread inherits the signal mask of its
    // creator. If the server's thread left these signals unblocked, one could end the process
    // there instead of waiting for sigtimedwait below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    HttpServer server(options, endpoint);
    std::cout << "Listening on " << server.Url() << std::endl;
    const auto started = std::chrono::steady_clock::now();
    const timespec step{.tv_sec = 0, .tv_nsec = ClockStepNanoseconds};
    while (true)
    {
        if (clockStart)
        {
            // Measured from the start rather than added up step by step, so late wake-ups do not
            // pile up. A start of 12:00:00 reads 12:00:05 after five seconds, whatever happens to
            // the system's time.
            const auto elapsed = std::chrono::steady_clock::now() - started;
            const auto elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
            server.Service().SetClock(DateTime::FromUnixMilliseconds(clockStart->UnixMilliseconds() + elapsedMs));
        }
        // Serves as both the pause and the exit: a stop signal gives its positive number, a
        // timeout gives -1 and the loop goes round. Returning destroys the server.
        if (sigtimedwait(&stopSignals, nullptr, &step) > 0)
            return;
    }
}

/// It goes straight into the database, where a running server finds it. Sent at that time, when one is given, so
/// that its age and its end agree with a server whose clock was set.
void SendMail(const ServiceOptions& options, const MailDraft& mail, std::optional<DateTime> sentAt)
{
    // Database creates a file that is missing, so a mistyped path has to be caught before the
    // service is built.
    if (!Files::Exists(options.database))
        throw IoError(Format("There is no database at {0}.", options.database.string()));
    GameService service(options);
    if (sentAt)
        service.SetClock(*sentAt);
    const std::string id = service.SendMail(mail);
    std::cout << "Sent mail " << id << '\n';
}

// The callbacks and options hold references into the mail, which must therefore outlive the
// parsing. Falling through lets options of the main parser, such as --database, also stand after
// the word mail.
CLI::App& DeclareMailCommand(CLI::App& parser, MailDraft& mail)
{
    const auto takeRewards = [&mail](const std::vector<std::string>& rewards) {
        std::ranges::transform(rewards, std::back_inserter(mail.rewards), MailReward::Parse);
    };
    const auto takeDays = [&mail](int days) { mail.expiresInSeconds = days * SecondsPerDay; };
    CLI::App& command = *parser.add_subcommand("mail", "Send a mail")->fallthrough();
    command.add_option("--title", mail.title, "The mail's title")->required();
    command.add_option("--body", mail.body, "Its text");
    command.add_option("--to", mail.to, "A user id; without it, everyone");
    command.add_option_function<std::vector<std::string>>(
        "--reward", takeRewards, "ITEM=AMOUNT, of gold, minutes, freeze, split, fill, vacuum, pass, noads");
    command.add_option_function<int>("--days", takeDays, "Days until it expires; without it, never")
        ->check(CLI::Range(1, MaxMailDays));
    return command;
}

int Run(int argumentCount, char** arguments)
{
    const Server::ServerConfig* config = Server::ServerConfig::Load();
    ServiceOptions options{Application::DefaultDataFolder() / DatabaseFileName,
                           config ? config->gameId : Server::ServerConfig().gameId,
                           Resources::BakedFolder() / DataFilesFolderName};
    Endpoint endpoint{.port = DefaultPort};
    MailDraft mail;
    std::optional<DateTime> clockStart;

    CLI::App parser("Pourwell's game and data server", "pourwell-server");
    parser.add_option("--database", options.database, "The file that holds its state")->capture_default_str();
    parser.add_option("--files", options.dataFiles, "The folder that the data server hands out");
    parser.add_option("--address", endpoint.address, "Where to listen")->capture_default_str();
    parser.add_option("--port", endpoint.port, "0 takes a free one")->capture_default_str();
    parser.add_option_function<std::string>(
        "--clock",
        [&clockStart](const std::string& text) {
            clockStart = DateTime::ParseIso(text);
            if (!clockStart)
                throw CLI::ValidationError("--clock", "a UTC time such as 2026-03-02T12:00:00");
        },
        "Its clock starts at this UTC time and runs on; without it, the real time. A mail is sent at this time");
    const CLI::App& mailCommand = DeclareMailCommand(parser, mail);
    // The macro returns from Run by itself when parsing fails or help was asked for, so nothing
    // below runs then.
    CLI11_PARSE(parser, argumentCount, arguments);

    if (mailCommand.parsed())
        SendMail(options, mail, clockStart);
    else
        Serve(options, endpoint, clockStart);
    return EXIT_SUCCESS;
}
} // namespace

int main(int argumentCount, char** arguments)
{
    try
    {
        return Run(argumentCount, arguments);
    }
    catch (const std::exception& error)
    {
        std::cerr << "pourwell-server: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
