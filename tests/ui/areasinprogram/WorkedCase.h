// A worked case of the case runner filled into the running program, every value set through its
// member as the user's input sets it, with the names and citizen numbers the personal screens ask.
#pragma once

#include <string>
#include <string_view>

class TaskController;

// Sets a member as the user's input does (its change hooks around the new value).
void SetMember(const std::string& path, const std::string& value);

// The worked case `name` (tools/calccase/cases): the filer's name and number, the partner's too
// unless the case is a single filer's, then every line of the case.
void FillWorkedCase(const std::string& name);

// What was filled in taken as a request read from its file: the main screen's transaction
// committed, a new one begun, the areas refreshed (the tasks it opens can then be chosen).
void KeepFilledRequest();

// The couple's worked case with every choice of income ticked for both, the own home, a
// substantial interest and the other situations asked: the task list then holds every screen
// that a full request opens.
void FillEveryScreen();

// The task of the task list that opens the screen, the partner's with `partner`; null when none.
TaskController* TaskOpening(std::string_view screen, bool partner = false);

// The couple's joint request whose savings they divide, with the answer the personal screens
// ask besides the case's own, its incomes' choice accepted (their sub-tasks open).
void FillDividingCouple();
