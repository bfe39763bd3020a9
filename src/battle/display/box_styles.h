// The styles of the battle's boxes, as `centerbox` numbers them.
#pragma once

namespace keldrave {

constexpr int battle_box_style = 1;
constexpr int battle_alert_style = 3;

}  // namespace keldrave
