#pragma once

// The start-up step of the catalogues: configures the skins, then the tricks, so the first skin
// and the first trick of each move type are owned before any screen or level reads them.
void ConfigureCatalogues();
