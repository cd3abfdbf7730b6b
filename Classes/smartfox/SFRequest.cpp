#include "smartfox/SFRequest.h"

#include <atomic>

namespace sf {

namespace {

/// Shared with the match's send task.
std::atomic<int> nextId = 0;

} // namespace

IRequest::IRequest() : id_(nextId.fetch_add(1)) {}

} // namespace sf
