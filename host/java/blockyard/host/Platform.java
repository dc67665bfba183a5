package blockyard.host;

import java.util.function.Consumer;

/** What the stand-ins for the SDK's Java classes need of the desktop. */
public final class Platform {
    private static volatile Consumer<String> toastView;
    private static volatile CardView cardView;

    private Platform() {}

    /** The value of one of the build's settings, such as "channel". */
    public static native String setting(String key);

    public static native String version();

    /** A text file of the data folder; empty when there is none. */
    public static native String readFile(String name);

    public static native boolean writeFile(String name, String text);

    /** Writes to the SDK's debug log. */
    public static native void log(String tag, String text);

    /** The activity says here how a toast is shown. The view may be called from any thread. */
    public static void setToastView(Consumer<String> view) {
        toastView = view;
    }

    public static void toast(String text) {
        log("Toast", text);
        Consumer<String> view = toastView;
        if (view != null) {
            view.accept(text);
        }
    }

    /** The activity says here how a card is shown. Until it has, cards go unseen. */
    public static void setCardView(CardView view) {
        cardView = view;
    }

    public static void showCard(String title, String text, Runnable onClose) {
        log("Card", title);
        CardView view = cardView;
        if (view != null) {
            view.show(title, text, onClose);
        }
    }

    public static void hideCard() {
        CardView view = cardView;
        if (view != null) {
            view.hide();
        }
    }

    /** Answers a button whose job only a phone can do. */
    public static void phoneOnly(String feature) {
        toast(feature + " is only available on a phone");
    }
}
