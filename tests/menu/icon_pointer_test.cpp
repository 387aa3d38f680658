// A click's route to an icon: the navigation keys it gives must bring the highlight to
// the icon clicked on every page, by the navigation table itself.
#include "menu/icon_pointer.h"

#include <gtest/gtest.h>

#include <string>

#include "core/menu_state.h"
#include "menu/menu_engine.h"

namespace {

// The highlight after the route's keys, each a two-part key applied as the page does.
int followRoute(int count, int from, const std::string& route) {
    menu.iconCount = static_cast<std::uint8_t>(count);
    menu.selected = static_cast<std::uint8_t>(from);
    for (std::size_t i = 0; i + 1 < route.size(); i += 2) {
        EXPECT_EQ(route[i], '\0');
        const int before = menu.selected;
        menu.lastKey = static_cast<unsigned char>(route[i + 1]);
        applyNavigationKey();
        // A key that changes nothing would only cost a repaint, but shows a wrong route.
        EXPECT_NE(menu.selected, before) << "a step that stays, from " << from;
    }
    return menu.selected;
}

TEST(IconPointerTest, TheRouteReachesEveryIconOfEveryPage) {
    for (const int count : {3, 6, 9, 11, 23, 24}) {
        for (int from = 0; from < count; ++from) {
            for (int to = 0; to < count; ++to) {
                const std::string route = routeToSlot(from, to);
                EXPECT_EQ(route.size() % 2, 0u);
                EXPECT_EQ(followRoute(count, from, route), to)
                    << count << " icons, from " << from << " to " << to;
            }
        }
    }
}

TEST(IconPointerTest, RoutesTakeRowsAtOnce) {
    // Slot 5 to slot 19: four to the left and three rows down, and back; not fourteen
    // steps along the rows.
    EXPECT_EQ(routeToSlot(5, 19).size(), 2u * 7);
    EXPECT_EQ(routeToSlot(19, 5).size(), 2u * 7);
    EXPECT_EQ(routeToSlot(7, 7), "");
}

}  // namespace
