#pragma once

// What the user just did to the class carousel; it names the operation in the
// carousel's usage event.
enum CarouselOperationType { CarouselOff = 0, CarouselOn = 1, CarouselSettingChanged = 2 };

// Reports a carousel state the user sent to the engine as a "CarouselToUse"
// usage event. Settings changed while the carousel is off are not reported.
void trackCarouselToUse(bool on, bool cameraOnly, bool sequence, int seconds, int operation);
