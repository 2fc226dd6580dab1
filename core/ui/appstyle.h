#pragma once
// The application's style.

// Makes every tab set draw its tab row px(kTabRowTwips) high and give its pages the whole area
// below it, so that a page's controls stand where the layout puts them. Called once at start-up,
// after the application object exists.
void UseTabRowsAsLaidOut();
