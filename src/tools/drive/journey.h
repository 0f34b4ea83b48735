#pragma once

#include "base/date_time.h"
#include "base/errors.h"
#include "base/vectors.h"

#include <string>
#include <vector>

namespace Pourwell::Drive
{
/// The game did not do what the journey says, or the journey is badly written.
class JourneyError : public Error
{
public:
    using Error::Error;
};

/// One line of a journey: a command's name and its arguments. The readers throw JourneyError for an argument that
/// is missing or of the wrong form.
struct JourneyLine
{
    int number = 0;
    std::string name;
    /// All that follows the name.
    std::string rest;

    int Count() const;
    std::string Word(int index) const;
    float Number(int index) const;
    float NumberOr(int index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    int Integer(int index) const;
    /// Two numbers that name a pixel of a screenshot, from its upper left, as a screen point.
    Vec2 Point(int index) const;
    /// The rest of the line as one text, without the double quotes that may stand around it.
    std::string Text() const;
    /// The rest of the line as a UTC time, or as a step in seconds from now.
    DateTime Moment(DateTime now) const;
};

/// The lines that hold a command: all but the blank ones and those that begin with "#".
std::vector<JourneyLine> ParseJourney(std::string_view text);
} // namespace Pourwell::Drive
