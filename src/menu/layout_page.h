#pragma once
// The layout page (24 icons): scales, ticks, title and legends. Document page slot 3.
void runLayoutPage();
