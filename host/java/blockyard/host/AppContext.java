package blockyard.host;

/** Stands in for a phone's application context, of which the library needs only the class loader. */
public final class AppContext {
    public ClassLoader getClassLoader() {
        return AppContext.class.getClassLoader();
    }
}
