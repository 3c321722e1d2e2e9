// Anchor of the resource library: the files themselves are compiled in by qt_add_resources.
namespace KorvResources {
int anchor = 0;
}
