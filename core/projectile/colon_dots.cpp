#include "core/projectile/colon_dots.h"

namespace orrimax::projectile {

void drawColonDots(draw::Picture& pic, const ColonDots& d) {
    const double s = d.extent;
    for (int n = 1; n <= 500; ++n) {
        const double c = n / 50.0;
        if (d.idealOn) {
            const double x = d.vx0 * (c * d.T);
            const double y = d.vy0 * d.T * c - 0.5 * d.g * d.T * c * d.T * c + d.yi;
            pic.fillOval(x / s * 500, 500 - y / s * 500, 5, 5);
        }
        if (d.dragOn) {
            const double t = c * d.dragTime;
            pic.fillOval(d.drag.x(t) / s * 500, 500 - d.drag.y(t) / s * 500, 5, 5);
        }
    }
}

}  // namespace orrimax::projectile
