#pragma once
// Registers the accounting team's card and voucher windows with the window registry.
void RegisterVoucherWindows();
