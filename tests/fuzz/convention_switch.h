// The six judges' conventions in one fuzz target. Each convention file is compiled with its
// ReadInvocation, DeliverVerdict and kUsageParameters renamed (PackageReadInvocation, ...), and
// the framework's calls reach the convention selected for the run.
#pragma once

enum class JudgeConvention { Package, Testlib, Cms, Ejudge, Pc2, Boca };

// The convention the next runs speak, until selected anew.
void SelectConvention(JudgeConvention convention);
