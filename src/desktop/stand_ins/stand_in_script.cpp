#include "desktop/stand_ins/stand_in_script.h"

#include "base/format.h"
#include "engine/system/engine_state.h"
#include "engine/tasks/wait.h"

#include <deque>
#include <map>

namespace Pourwell::Desktop
{
namespace
{
struct CallScript
{
    std::deque<Outcome> next;
    Outcome always = Outcome::Succeed;
};

CallScript& ScriptOf(StandInCall call)
{
    return EngineState<std::map<StandInCall, CallScript>>()[call];
}

Error FailureOf(StandInCall call)
{
    return Error(Format("The stand-in was told to fail {0}.", call));
}
} // namespace

void StandInScript::Next(StandInCall call, Outcome outcome)
{
    ScriptOf(call).next.push_back(outcome);
}

void StandInScript::Always(StandInCall call, Outcome outcome)
{
    ScriptOf(call).always = outcome;
}

Outcome StandInScript::Take(StandInCall call)
{
    // With Fail and Succeed queued and Throw as the standing outcome, three calls fail, succeed
    // and throw; the standing outcome is never used up.
    CallScript& script = ScriptOf(call);
    const Outcome outcome = script.next.empty() ? script.always : script.next.front();
    if (!script.next.empty())
        script.next.pop_front();
    if (outcome == Outcome::Throw)
        throw FailureOf(call);
    return outcome;
}

void StandInScript::Accept(StandInCall call)
{
    // Hang passes here like Succeed, as no answer is awaited.
    if (Take(call) == Outcome::Fail)
        throw FailureOf(call);
}

void StandInScript::Answer(StandInCall call, std::function<void(bool ok)> onAnswer)
{
    if (const Outcome outcome = Take(call); outcome != Outcome::Hang)
        Later(std::bind_front(std::move(onAnswer), outcome == Outcome::Succeed));
}

Task<> StandInScript::AnswerAsync(StandInCall call)
{
    // Under Hang nothing completes this source, so the task stays pending.
    const CompletionSource<> answer;
    Answer(call, [answer, call](bool ok) { ok ? answer.TrySetResult() : answer.TrySetError(FailureOf(call)); });
    return answer.GetTask();
}

Task<> Later(std::function<void()> action)
{
    co_await Wait::NextFrame();
    action();
}
} // namespace Pourwell::Desktop
