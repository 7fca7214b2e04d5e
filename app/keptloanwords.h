#pragma once

// Japanese words kept while the word lists ran a loan source into their
// translations ("coffeekoffiecoffee") are read back without it: their
// glosses of today are looked up off the main thread, then the records
// mended on it, where the store lives. Any thread.
void mendKeptLoanwords();
