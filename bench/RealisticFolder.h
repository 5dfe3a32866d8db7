#pragma once
// A base folder as a user has it after some years: 30 note categories of 5 notes each, 2,000
// appointments and 2,000 contacts. The window benchmark builds on it, and scripts/bench writes one
// (ordavix_bench --write-folder DIR) for the whole-process start-up runs.

#include <QString>

void fillRealisticFolder(const QString& folder);
