#pragma once
// The name the program goes by, used as the title of its graphics screen.

#include <string>

// Set once at start-up, before initgraph; "tovra" until then.
void setProgramTitle(const std::string& title);
const std::string& programTitle();
