#pragma once
// The `dlAction` show flag of the window actions: 0 hides, anything else shows.
namespace umbrix::engine {

inline constexpr int kHide = 0;
inline constexpr int kShow = 1;

}  // namespace umbrix::engine
