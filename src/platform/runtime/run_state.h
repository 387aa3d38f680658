#pragma once
// One run of a program from nothing. Every mutable global of the programs registers,
// next to its definition, how it returns to what it holds at process start; resetRunState
// puts all of them back at once, so that a program run in-process (a test, tovra-render)
// starts exactly as a new process would.
//
//     DocumentState document;
//     const RunStateEntry documentEntry([] { document = {}; });

class RunStateEntry {
  public:
    // Registers `reset`; call it only from the initialiser of a global, after the global
    // it resets is defined.
    explicit RunStateEntry(void (*reset)());
};

// Runs every registered reset, in the order of registration.
void resetRunState();
