#pragma once
// The curve page (23 icons): the curves and their settings. Layout page slot 23.
void runCurvePage();
