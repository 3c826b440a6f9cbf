#pragma once
// The program works in Polish whatever the system's locale: numbers in project files, exports,
// reports and messages are written and read with a decimal comma. Every front end calls this
// before it reads or writes anything, so a file one of them wrote opens in the other.

// Makes Polish (Poland) the default locale of the process.
void UstawJezykProgramu();
