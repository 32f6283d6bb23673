#pragma once
// Whether a window action takes a window off the screen or puts it back.
namespace umbrix::engine {

enum class ShowFlag { Hide, Show };

}  // namespace umbrix::engine
