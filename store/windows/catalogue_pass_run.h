// The store's cataloguing at the start (store/catalogue_pass.h), behind the
// busy window with how far it has come: once for a store made before the
// catalogue, and for the files a kill left being written. Closing the busy
// window stops it; the next start goes on from where it stopped.
#pragma once

namespace tavrin {

// Runs the cataloguing the store needs, if any. A failure of the catalogue
// is told in the error box, naming its file.
void CatalogueStoreAtStart();

}  // namespace tavrin
