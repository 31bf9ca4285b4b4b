#pragma once

// Extra content a caller may hand to a themed message box; none is used yet.
struct CustomMessageBoxPod
{ };
