// The 3-D effects have no run-time classes to register; the call keeps the
// shape of every library.
void RegisterPlatformThreedClasses()
{
}
