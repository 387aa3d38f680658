#pragma once
// The document page and its colour and axis sub-pages. Each is a page operation: it
// returns at once unless its slot on the parent page was chosen with Enter.

void runDocumentPage();  // start page slot 0
void runColourPage();    // document page slot 2
void runAxisPage();      // document page slot 4
