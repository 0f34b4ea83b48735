#pragma once

#include "engine/net/http.h"

namespace Pourwell
{
/// The transport of Http that uses the real network.
Task<HttpResponse> SendWithCurl(HttpRequest request, std::stop_token cancel);
} // namespace Pourwell
