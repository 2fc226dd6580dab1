#pragma once
// What a screen reader and other assistive tools are told of the tabs of a tab set.

// Has every tab bar describe its tabs to the accessibility tree as the user sees them: a greyed
// tab (setTabEnabled(i, false)) reported disabled, a hidden one invisible, the current one
// selected, each with its caption and its press action (which a greyed or hidden tab does not
// offer). Called once at start-up, after the application object exists.
void DescribeTabsToAssistiveTools();
